local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('うん？');","KWA();","NAM('榊');","MES('……ああ、ごめん。朝から怖がらせるつもり\nはなかったんだ。');","KWA();","NAM('榊');","MES('今日はまず、君の戦に集中しよう。カルヴォ\nルン殿にも、そう釘を刺されてる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","EEN('label3');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
