local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('騒々しい。貴様は、茶の匂いを嗅ぎつける犬\nか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。セスマイアさんの分も、すぐに淹れま\nすね。');","KWA();","EEN('label11');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()
