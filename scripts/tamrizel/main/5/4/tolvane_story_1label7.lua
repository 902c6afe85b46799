local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f3c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……私としたことが、見苦しいところを。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんのせいじゃありません。私が\nぼんやりしてたから。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、紺の上着の襟を正して座\nり直した。');","KWA();","NAM('$OWNER');","NAR('さっき目に映った装束姿は、もうどこにもな\nい。');","KWA();","NAM('$OWNER');","NAR('それなのに、触れた指先の熱だけは、まだ消\nえずにいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの夜のこと、また思い出しちゃう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だめだめ。今は、編集長に集中)');","KWA();","EEN('label8');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
