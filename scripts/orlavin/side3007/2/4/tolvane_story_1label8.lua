local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……ちぇっ。わかったよ、やってやらあ。');","KWA();","NAM('$OWNER');","NAR('ぶつぶつ言いながらも、セスマイアさんはど\nこか嬉しそうだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('その時は、私も早起きして手伝いますね。');","KWA();","EEN('label9');"] ]]
function story_3300700020004()
	setupResource(a)
	startScript(b)
end
story_3300700020004()
