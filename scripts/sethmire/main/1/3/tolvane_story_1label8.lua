local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('えー、つまんねえ。この家の外がどうなって\nるのか、俺も見てみたいのに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('外は車がたくさん走っていて危ないんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('帰ってきたら、近所をちゃんと案内しますか\nら。ね？');","KWA();","EEN('label9');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
