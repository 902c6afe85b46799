local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('あとは、この家の家主さんがうなずいてくれ\nるだけ。');","KWA();","NAM('オルラヴィン');","MES('ねえ、$FIRSTNAME。一緒に行くよね？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなふうに聞かれたら……)');","KWA();","NAM('オルラヴィン');","MES('君がいないお花見なんて、僕には意味がない\nからね。');","KWA();","EEN('label3');"] ]]
function story_3300700010002()
	setupResource(a)
	startScript(b)
end
story_3300700010002()
