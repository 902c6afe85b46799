local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('気をつけて行っておいで。車には、くれぐれ\nも用心するんだよ。');","KWA();","NAM('オルラヴィン');","MES('それから、知らない人に声をかけられても、\nついていってはいけないよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんだか、小さな子どもみたいに心配され\nてる……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫です。それじゃあ、行ってきます！');","KWA();","EEN('label2');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
