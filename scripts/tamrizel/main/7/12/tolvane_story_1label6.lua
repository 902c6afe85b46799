local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('思い出すたびに、胸の奥が温かくなって、同\n時に痛くなる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もう、あんな日は来ない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だからこそ、最後は笑っていたい)');","KWA();","NAM('$OWNER');","NAR('私は濡れた頬のまま、精いっぱい口の端を上\nげてみせた。');","KWA();","EEN('label7');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
