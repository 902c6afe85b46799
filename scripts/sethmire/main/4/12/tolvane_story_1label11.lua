local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('もしかして、手紙のことか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。あの手紙のおかげで、もう一度頑張ろ\nうって思えたんです。');","KWA();","EEN('label12');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
