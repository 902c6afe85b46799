local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('それじゃ、僕らは飲み物を買いに行こうか。\nお茶も、もうなくなりそうだしね。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんが中身の少なくなった水筒\nを振ると、からんと氷が鳴った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、それなら私が行きますよ。');","KWA();","NAM('オルラヴィン');","MES('君は座っていていいよ。せっかくの花見なん\nだから。');","KWA();","EEN('label10');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()
