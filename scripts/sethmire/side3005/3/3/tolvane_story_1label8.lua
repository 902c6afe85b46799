local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('俺に……？');","KWA();","NAM('セスマイア');","MES('君も、俺に用意してくれてたのか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(内緒にしてたこと、やっと言えた)');","KWA();","EEN('label9');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
