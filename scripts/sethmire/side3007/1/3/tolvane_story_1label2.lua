local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おう！\u3000じゃあ俺は、先に川まで行って場所\nを取ってくるぜ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(休みの日の桜並木は、すごい人出なのに。\nセスマイアさん一人で平気かな)');","KWA();","IFA('1','1','1');","IFN('ご一緒しても？','(一人で大丈夫かな)','一人で大丈夫ですか？');","IFT('label3','label6','label8');","IFS();","EEN('NULL');"] ]]
function story_3300700010003()
	setupResource(a)
	startScript(b)
end
story_3300700010003()
