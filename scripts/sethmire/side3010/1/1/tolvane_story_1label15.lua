local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_02e_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('セスマイア');","MES('うわっ！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ……！');","KWA();","NAM('$OWNER');","NAR('弾かれたように、私たちは同時に一歩ずつ飛\nびのいていた。');","KWA();","EEN('label16');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
