local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('ダンッ、と耳のすぐ横で鈍い音が響いた。');","KWA();","NAM('$OWNER');","NAR('私の顔の脇で、壁に突き立った刃がかすかに\n震えている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……斬られて、ない……？)');","KWA();","FOU('0','0','0');","EEN('label17');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
