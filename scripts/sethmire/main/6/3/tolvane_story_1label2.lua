local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_d_man7_lg_r.png","chara/qk_d_man8_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('チンピラ');","MES('兄貴……！\u3000こいつ、おかしいんですよ！');","KWA();","NAM('$OWNER');","NAR('腕をねじり上げられていた男が、転がるよう\nに兄貴分の後ろへ逃げ込んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの人が、この人たちのまとめ役……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(目つきが、ほかの人たちと全然違う)');","KWA();","EEN('label3');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
