local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_sup.png","chara/qk_03_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('……推薦を取り消されて、担当も全部外され\nて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('企画も通らなくて……。明後日までにだめな\nら、異動なんです。');","KWA();","NAM('オルラヴィン');","MES('そっか……。君は一人きりで、頑張っていた\nんだね。');","KWA();","EEN('label7');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
