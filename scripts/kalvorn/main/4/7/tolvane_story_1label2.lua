local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f20_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('……揺らぎです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","NAM('タムリゼル');","MES('先ほど、ここで水を汲んでいた時です。目の\n前が歪み、足元が傾いて。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、床に散らばったガラスに\n目を落とした。');","KWA();","NAM('カルヴォルン');","MES('時を同じくして、この者も居間で、揺らぎに\n呑まれかけた。');","KWA();","EEN('label3');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
