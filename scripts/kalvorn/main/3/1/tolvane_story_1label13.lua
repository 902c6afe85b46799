local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f10_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('待った。その前にひとつだけ聞かせてくれ。');","KWA();","NAM('セスマイア');","MES('軍師殿は、こっちに来てどれくらいになるん\nだ？');","KWA();","NAM('セスマイア');","MES('まさか、城へ帰る道を探さなかったわけじゃ\nねえよな。');","KWA();","NAM('榊');","MES('……こちらへ来て、もう十年になります。');","KWA();","NAM('榊');","MES('初めの四年は、帰る道ばかりを探しておりま\nした。');","KWA();","EEN('label14');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
