local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('俺のは、朝日のせいだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、私も朝日のせいです。');","KWA();","NAM('$OWNER');","NAR('二人して吹き出すと、さっきまでの気まずさ\nが、嘘のようにほどけていった。');","KWA();","NAM('セスマイア');","MES('へへ。やっぱり君は、笑ってるのがいいや。');","KWA();","NAM('セスマイア');","MES('そうだ。今度の休みにでもさ、');","KWA();","NAM('セスマイア');","MES('二人で、どこか遠くまで――');","KWA();","EEN('label4');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()
