local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g25_s012_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('待て。帰る前に、ひとつ申し出がある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('申し出、ですか？');","KWA();","NAM('カルヴォルン');","MES('家来の務めは、まだ終わっておらん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ま、まだ何かあるんですか……？');","KWA();","EEN('label6');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
