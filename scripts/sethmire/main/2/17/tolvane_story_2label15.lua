local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ほかの三人が知ったら、腰を抜かすぞ。特に\nカルヴォルンのやつがな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんが私の話を信じてくれたのは、そうい\nうことだったんですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('最初から、全部わかっていたんですか？');","KWA();","EEN('label16');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
