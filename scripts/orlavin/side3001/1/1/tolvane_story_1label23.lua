local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03e_sup.png","chara/qk_03_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('(温めてくれているのかな。……かなわない\nなあ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('足、冷たいです。どれだけ廊下にいたんです\nか。');","KWA();","NAM('$OWNER');","NAR('僕は笑って、夢の話をした。竈のある台所で\n$FIRSTNAMEが朝餉を作ってくれた夢だ。');","KWA();","EEN('label24');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()
