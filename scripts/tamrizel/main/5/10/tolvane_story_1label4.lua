local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s044_t1.jpg","chara/qk_d_man2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('総務部長');","MES('ところで、今日は大事なお客様がお見えにな\nる。');","KWA();","NAM('総務部長');","MES('社長が直々にお会いになるそうでね。');","KWA();","NAM('総務部長');","MES('社長室へのお茶出しを、君に頼めるかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、お任せください。');","KWA();","EEN('label5');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
