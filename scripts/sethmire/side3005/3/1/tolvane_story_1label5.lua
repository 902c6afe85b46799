local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_02e_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('待ちきれねえんだ。冷蔵庫まで、このまま連\nれてくぜ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お、下ろしてください！\u3000自分で歩けますか\nら！');","KWA();","NAM('セスマイア');","MES('だーめ。しっかりつかまってろよ。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは私を抱き上げたまま、軽い\n足取りで階段を下りていった。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
