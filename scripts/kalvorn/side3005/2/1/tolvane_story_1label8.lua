local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは調理台に近づくと、刻んだ\nチョコを疑わしげに見つめた。');","KWA();","NAM('タムリゼル');","MES('……毒見の役が要るなら、私が務めますが。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('毒なんて入ってません！');","KWA();","EEN('label9');"] ]]
function story_3300500020001()
	setupResource(a)
	startScript(b)
end
story_3300500020001()
