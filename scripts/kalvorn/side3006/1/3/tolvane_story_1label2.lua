local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('勝手に入らないでくださいって、前にも言い\nましたよね！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(寝起きの顔、ばっちり見られちゃった……)');","KWA();","EEN('label3');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
