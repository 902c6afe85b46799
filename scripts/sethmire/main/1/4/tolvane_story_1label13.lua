local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s135_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('大丈夫か？\u3000顔が真っ赤だぞ。ほら、これで\n汗ふけよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('誰のせいだと思ってるんですか！');","KWA();","EEN('label14');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
