local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg","chara/qk_d_pardrigo_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('パルドリゴ');","MES('はじめまして、お嬢さん。私はこういう者で\nね。');","KWA();","NAM('$OWNER');","NAR('差し出された名刺には、見慣れた雑誌の名前\nが刷られていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本物だ……。入社式で、遠くから見たこと\nしかなかったのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんな人が、どうしてオルラヴィンさんと\n一緒に？)');","KWA();","EEN('label10');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
