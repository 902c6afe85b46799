local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('気にしないで。カルヴォルン殿の頼みじゃ、\n断れないよ。');","KWA();","NAM('榊');","MES('城にいた頃から、あの方の「供をせよ」は命\n令と同じだったからね。');","KWA();","NAM('榊');","MES('……それに、俺も君に話しておきたいことが\nあったんだ。');","KWA();","NAM('榊');","MES('見出しが勝手に変わったって話は、電話で聞\nいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。カルヴォルンさんは、未来が変わり始\nめているんじゃないかって。');","KWA();","EEN('label3');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
