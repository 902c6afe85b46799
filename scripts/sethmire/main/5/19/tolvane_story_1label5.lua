local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('蓮司は、自分の最期を知ってる。俺の命で、\n討たれるんだとさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……知っています。祖母の本で読みましたか\nら。');","KWA();","EEN('label6');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
