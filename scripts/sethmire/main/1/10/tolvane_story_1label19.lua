local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('あの週刊誌には、我らの名はなかった。');","KWA();","NAM('カルヴォルン');","MES('だが、これだけ書物のあふれる世だ。どこか\nに記されていてもおかしくはない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('歴史の本なら、図書館にたくさんあります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それに、この辺りのお城には、四人の家臣が\n消えた言い伝えがあるんです。');","KWA();","EEN('label20');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
