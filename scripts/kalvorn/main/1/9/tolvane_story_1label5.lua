local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('じゃあ、僕が行こう。この地の作法を学ぶい\nい機会だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんがいちばん心配です。冷蔵\n庫から出てきた人ですから。');","KWA();","EEN('label6');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
