local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s052_t1.jpg","chara/qk_02c_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ガキの頃、寺の裏山の大木に、よく登ったん\nだ。');","KWA();","NAM('セスマイア');","MES('嫌なことがあると、てっぺんで夕日が沈むの\nを眺めてた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんにも、そんな頃があったんで\nすね。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃんにも、この景色を見せたかっ\nたんだ。');","KWA();","EEN('label8');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
