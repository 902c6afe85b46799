local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t1.jpg","chara/qk_03e_lg_l.png","chara/qk_03_f1_lg_l.png","chara/qk_d_pelgrosk_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('オルラヴィン');","MES('しっ。今は、そっとしておいてあげて。');","KWA();","NAM('ペルグロスク');","MES('は……。ですが、殿がお呼びでございます。');","KWA();","NAM('オルラヴィン');","MES('僕から伝えておくよ。セスマイアは今、大事\nな文を届けているところなんだ。');","KWA();","EEN('label16');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
