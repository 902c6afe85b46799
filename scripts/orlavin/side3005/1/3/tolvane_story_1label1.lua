local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('週が明けた月曜の夜。残業を終えて帰ると、\n玄関に灯りがともっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(寒い……。今日は、遅くなっちゃったな)');","KWA();","NAM('$OWNER');","NAR('鍵を開けて扉を引くと、暖かい空気がふわり\nと流れ出し、奥から足音が近づいてきた。');","KWA();","EEN('label2');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
