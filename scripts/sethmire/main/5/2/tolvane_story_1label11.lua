local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_lg_r.png","chara/qk_d_man_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('隣の席の先輩たちも、ほっとしたような、気\nまずいような顔で目配せし合っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、昨日の騒ぎは見てたはずなのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(誰も、何も言わない。それが、かえって落\nち着かない)');","KWA();","EEN('label12');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
