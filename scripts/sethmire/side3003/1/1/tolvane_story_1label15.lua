local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('馬');","MES('(惚れ直したか、ときた。主め、調子に乗り\nおって)');","KWA();","NAM('馬');","MES('(娘の耳まで赤いではないか。……やれやれ)');","KWA();","NAM('馬');","MES('ヒヒン。');","KWA();","NAM('$OWNER');","NAR('わしがひと声いななくと、主はようやく娘を\n下ろした。');","KWA();","EEN('label16');"] ]]
function story_3300300010002()
	setupResource(a)
	startScript(b)
end
story_3300300010002()
