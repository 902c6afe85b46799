local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct222.jpg","chara/qk_02ca_lg_m.png","chara/qk_02_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……すげえ雨だな。');","KWA();","NAM('$OWNER');","NAR('窓ガラスを、雨粒が絶え間なく叩いている。');","KWA();","NAM('$OWNER');","NAR('遠くで雷が鳴り、暗い空が一瞬だけ、白く照\nらし出された。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(うちに落ちてきた晩も、雷が鳴っていた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの夜から、この人は、ずっとそばにいて\nくれた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今度は、私の番だ)');","KWA();","EEN('label2');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
