local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('あいつを引き止めたいなら、今のうちだぜ。');","KWA();","NAM('セスマイア');","MES('嵐が来る前に、ちゃんと話してこい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(引き止めて、いいの……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私の世界のために、帰ろうとしてくれてい\nるのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、何も言わないまま別れるなんて、嫌\nだ)');","KWA();","EEN('label12');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
