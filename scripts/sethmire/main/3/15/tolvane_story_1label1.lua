local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_02ba_sup.png","chara/qk_02_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('泣きたいときは、泣けばいいんだ。');","KWA();","NAM('セスマイア');","MES('……俺だって今日、泣いたしな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……。');","KWA();","NAM('$OWNER');","NAR('思わず顔を上げると、セスマイアさんはばつ\nが悪そうに笑っていた。');","KWA();","NAM('$OWNER');","NAR('その笑顔を見たとたん、目の奥がじんと熱く\nなった。');","KWA();","NAM('$OWNER');","NAR('私はうつむいて、ぎゅっと唇をかんだ。――\nその時だった。');","KWA();","EEN('label2');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
