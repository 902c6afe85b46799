local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_01e_lg_m.png","chara/qk_01_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('縁側の向こうから、主がじっとこちらを眺め\nている。');","KWA();","NAM('カルヴォルン');","MES('熱心なことだな。そやつの世話など、俺に任\nせておけばよいものを。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いいんです。私がやりたくて、やってるんで\nすから。');","KWA();","EEN('label4');"] ]]
function story_3300300010001()
	setupResource(a)
	startScript(b)
end
story_3300300010001()
