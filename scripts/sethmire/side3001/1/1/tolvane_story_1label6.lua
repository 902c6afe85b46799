local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('勝手に入るのは気が引けたけど、倒れてでも\nいたら大ごとだ。俺は扉を少しだけ開けた。');","KWA();","NAM('セスマイア');","MES('(……なんだ、寝てるだけか)');","KWA();","NAM('$OWNER');","NAR('$FIRSTNAMEちゃんは机に突っ伏して、すうすう\n寝息を立ててた。');","KWA();","NAM('$OWNER');","NAR('机のすたんどは点けっぱなし。そばには、赤\nい線だらけの紙の束が積んである。');","KWA();","EEN('label7');"] ]]
function story_3300100010002()
	setupResource(a)
	startScript(b)
end
story_3300100010002()
