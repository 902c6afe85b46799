local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('私も、何かお手伝いしましょうか？');","KWA();","NAM('オルラヴィン');","MES('ありがとう。でも君は、その子のそばにいて\nあげて。放っておくと拗ねるからね。');","KWA();","NAM('$OWNER');","NAR('わしが鼻を鳴らすと、主は笑った。');","KWA();","EEN('label9');"] ]]
function story_3300300010003()
	setupResource(a)
	startScript(b)
end
story_3300300010003()
