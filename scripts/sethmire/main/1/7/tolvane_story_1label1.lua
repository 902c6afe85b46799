local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('つまり俺たちは、とんでもなく遠いところま\nで来ちまったってことか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('信じられないかもしれませんけど……本当の\nことなんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(普通なら、こんな話を信じてもらえるはず\nがない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、この人たちが現れたことのほうが、\nよっぽど信じられないんだよね)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん、怒るかな。それとも、落\nち込んじゃうかな……)');","KWA();","EEN('label2');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
