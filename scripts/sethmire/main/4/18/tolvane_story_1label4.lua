local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、これだけじゃ、元気になってもらえ\nそうにない)');","KWA();","IFA('1','1','1');","IFN('ぶらんこに乗りましょう','一緒に帰りましょう','話を聞かせてください');","IFT('label5','label7','label8');","IFS();","EEN('NULL');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
