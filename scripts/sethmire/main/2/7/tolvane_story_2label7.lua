local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02e_lg_l.png","chara/qk_02_f2_lg_l.png","chara/qk_d_boy_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('セスマイア');","MES('おおっ、出た出た！\u3000ふわふわ飛んでくぞ！');","KWA();","NAM('$OWNER');","NAR('子どもと一緒にはしゃぐ大人に、通りがかる\n人たちがちらちらと振り返っていく。');","KWA();","NAM('男の子');","MES('おにいちゃん、じょうずだね！');","KWA();","EEN('label8');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
