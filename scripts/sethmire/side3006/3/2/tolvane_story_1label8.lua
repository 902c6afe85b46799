local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s052_t1.jpg","chara/qk_02c_sup.png","chara/qk_02_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('この時代に来て、あいつらや君と一緒に暮ら\nして。');","KWA();","NAM('セスマイア');","MES('毎日が楽しくて、てっぺんに逃げる必要もな\nくなっちまった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それなら、よかったです。');","KWA();","EEN('label9');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
