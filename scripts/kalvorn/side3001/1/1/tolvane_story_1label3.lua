local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('床に就いてから、どれほど経ったか。目を閉\nじても、眠りは一向に訪れぬ。');","KWA();","NAM('カルヴォルン');","MES('(……妙だ。戦の前夜でさえ、俺は眠れたも\nのを)');","KWA();","NAM('カルヴォルン');","MES('(腹が減っているわけでもない。寒いわけで\nもない)');","KWA();","EEN('label4');"] ]]
function story_3300100010001()
	setupResource(a)
	startScript(b)
end
story_3300100010001()
