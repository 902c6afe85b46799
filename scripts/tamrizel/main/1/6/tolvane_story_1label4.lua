local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('驚いたな。セスマイアの姿が、板の中に閉じ\n込められてる。');","KWA();","NAM('オルラヴィン');","MES('どんな絵師でも、一瞬でこうは描けないね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('写真っていいます。この時代の人なら、誰で\nも撮れるんです。');","KWA();","EEN('label5');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
