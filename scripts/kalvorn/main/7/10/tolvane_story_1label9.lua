local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s012_t5.jpg","chara/qk_05ea_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('だから、君は君の戦を続けなきゃいけない。');","KWA();","NAM('榊');","MES('泣くのは、今日だけにしよう。俺も、そうす\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。今日だけ、泣きます。');","KWA();","EEN('label10');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
