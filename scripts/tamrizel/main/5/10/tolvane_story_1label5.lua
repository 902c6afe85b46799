local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s044_t1.jpg","chara/qk_d_man3_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('同僚');","MES('あ、そのお客さん、株主さんの代理らしいで\nすよ。');","KWA();","NAM('同僚');","MES('社長、朝からずっとそわそわしてて。');","KWA();","NAM('同僚');","MES('受付の子が言ってました。眼鏡をかけた、背\nの高い男の人だって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('眼鏡の、背の高い……？');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
