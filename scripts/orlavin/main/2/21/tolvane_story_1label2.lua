local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('うん、それはよくわかっているよ。');","KWA();","NAM('オルラヴィン');","MES('でも、日が傾いても君が帰ってこないから、\nどうにも落ち着かなくてね。');","KWA();","NAM('オルラヴィン');","MES('夜道を女の子一人で歩かせるわけにはいかな\nいって、前にも言っただろう？');","KWA();","EEN('label3');"] ]]
function story_1100020021()
	setupResource(a)
	startScript(b)
end
story_1100020021()
