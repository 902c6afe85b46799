local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_lg_l.png","chara/qk_05_f1_lg_l.png","chara/qk_01e_lg_r.png","chara/qk_01_f1_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('十年、こちらで働いてきました。四人を養う\nくらいの蓄えはございます。');","KWA();","NAM('カルヴォルン');","MES('……ほう。貴様が我らを養うと申すか。');","KWA();","NAM('カルヴォルン');","MES('悪くない話ではあるな。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは扇を軽く手のひらに打ち\nつけ、考え込むように目を細めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もし榊さんのところに移ってもらえたら、\n食費も、光熱費も……)');","KWA();","NAM('$OWNER');","NAR('頭の中で、ついそろばんをはじいてしまう。');","KWA();","EEN('label9');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
