local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('わかった、わかった！\u3000降参だ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……笑いましたね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('笑えるやつは、しぶとく生き残る……でした\nよね？');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは目を丸くして、それから、\n顔をくしゃくしゃにした。');","KWA();","NAM('$OWNER');","NAR('笑っているのか、泣いているのか、わからな\nい顔だった。');","KWA();","EEN('label3');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
