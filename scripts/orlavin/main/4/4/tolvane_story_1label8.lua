local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('蜂蜜は入れておらぬはずです。私が見張って\nおりましたから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふっ。ありがとうございます、タムリゼル\nさん。');","KWA();","NAM('タムリゼル');","MES('礼なら、あの男に言いなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。帰ったら、ちゃんと伝えます。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
