local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02e_lg_l.png","chara/qk_02_f2_lg_l.png","chara/qk_d_boy_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('$OWNER');","NAR('しゃぼん玉を追ううちに、セスマイアさんは\nすっかり男の子と打ち解けていた。');","KWA();","NAM('$OWNER');","NAR('道行く人の視線が、ますます集まってくる。');","KWA();","EEN('label2');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
